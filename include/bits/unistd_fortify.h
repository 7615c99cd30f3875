/* bits/unistd_fortify.h: the checked forms of unistd.h (see bits/fortify.h). */
#ifndef _BITS_UNISTD_FORTIFY_H
#define _BITS_UNISTD_FORTIFY_H

#include <bits/fortify.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/gid_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each takes the size of the destination object last and fails when the call would pass it. */
ssize_t __read_chk(int fd, void *buffer, size_t count, size_t buffer_size);
ssize_t __pread_chk(int fd, void *buffer, size_t count, off_t offset, size_t buffer_size);
ssize_t __readlink_chk(const char *path, char *buffer, size_t size, size_t buffer_size);
ssize_t __readlinkat_chk(int dirfd, const char *path, char *buffer, size_t size, size_t buffer_size);
char *__getcwd_chk(char *buffer, size_t size, size_t buffer_size);
int __getgroups_chk(int size, gid_t *list, size_t list_size);
int __ttyname_r_chk(int fd, char *buffer, size_t size, size_t buffer_size);
int __gethostname_chk(char *buffer, size_t length, size_t buffer_size);
int __getdomainname_chk(char *buffer, size_t length, size_t buffer_size);
size_t __confstr_chk(int name, char *buffer, size_t size, size_t buffer_size);
int __getlogin_r_chk(char *buffer, size_t size, size_t buffer_size);

#if __EMBER_FORTIFY
/* Second names bound to the library's symbols, so each wrapper below reaches the real function
   instead of expanding into itself. */
ssize_t __ember_read(int, void *, size_t) __asm__("read");
ssize_t __ember_pread(int, void *, size_t, off_t) __asm__("pread");
ssize_t __ember_readlink(const char *, char *, size_t) __asm__("readlink");
ssize_t __ember_readlinkat(int, const char *, char *, size_t) __asm__("readlinkat");
char *__ember_getcwd(char *, size_t) __asm__("getcwd");
int __ember_getgroups(int, gid_t *) __asm__("getgroups");
int __ember_ttyname_r(int, char *, size_t) __asm__("ttyname_r");
int __ember_gethostname(char *, size_t) __asm__("gethostname");
int __ember_getdomainname(char *, size_t) __asm__("getdomainname");
size_t __ember_confstr(int, char *, size_t) __asm__("confstr");
int __ember_getlogin_r(char *, size_t) __asm__("getlogin_r");

__ember_checked ssize_t read(int fd, void *buffer, size_t count)
{
	/* read and pread fill raw bytes, so the whole object's size is used. For char buf[512],
	   read(fd, buf, 1024) goes to __read_chk with 512 and fails, and read(fd, buf, sizeof buf)
	   stays plain. */
	if (__ember_fits(count, 1, __ember_size0(buffer)))
		return __ember_read(fd, buffer, count);
	return __read_chk(fd, buffer, count, __ember_size0(buffer));
}

__ember_checked ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
	if (__ember_fits(count, 1, __ember_size0(buffer)))
		return __ember_pread(fd, buffer, count, offset);
	return __pread_chk(fd, buffer, count, offset, __ember_size0(buffer));
}

__ember_checked ssize_t readlink(const char *__restrict path, char *__restrict buffer, size_t size)
{
	/* The calls that fill character buffers (readlink, readlinkat, getcwd, ttyname_r, gethostname,
	   getdomainname, confstr and getlogin_r) are held to the member's size from level 2 on. */
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_readlink(path, buffer, size);
	return __readlink_chk(path, buffer, size, __ember_size1(buffer));
}

__ember_checked ssize_t readlinkat(int dirfd, const char *__restrict path, char *__restrict buffer, size_t size)
{
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_readlinkat(dirfd, path, buffer, size);
	return __readlinkat_chk(dirfd, path, buffer, size, __ember_size1(buffer));
}

__ember_checked char *getcwd(char *buffer, size_t size)
{
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_getcwd(buffer, size);
	return __getcwd_chk(buffer, size, __ember_size1(buffer));
}

__ember_checked int getgroups(int size, gid_t *list)
{
	/* size counts gid_t entries, so the object's bytes are divided by sizeof(gid_t). For gid_t
	   list[16], getgroups(32, list) goes to __getgroups_chk and fails, while getgroups(0, list),
	   which only asks how many groups there are, fits. A constant negative size becomes a huge
	   unsigned value after the cast and never fits. */
	if (__ember_fits((unsigned)size, sizeof(gid_t), __ember_size0(list)))
		return __ember_getgroups(size, list);
	/* The whole object's size in bytes is passed, not a count of entries. */
	return __getgroups_chk(size, list, __ember_size0(list));
}

__ember_checked int ttyname_r(int fd, char *buffer, size_t size)
{
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_ttyname_r(fd, buffer, size);
	return __ttyname_r_chk(fd, buffer, size, __ember_size1(buffer));
}

__ember_checked int gethostname(char *buffer, size_t length)
{
	if (__ember_fits(length, 1, __ember_size1(buffer)))
		return __ember_gethostname(buffer, length);
	return __gethostname_chk(buffer, length, __ember_size1(buffer));
}

__ember_checked int getdomainname(char *buffer, size_t length)
{
	if (__ember_fits(length, 1, __ember_size1(buffer)))
		return __ember_getdomainname(buffer, length);
	return __getdomainname_chk(buffer, length, __ember_size1(buffer));
}

__ember_checked size_t confstr(int name, char *buffer, size_t size)
{
	/* The check concerns size alone, since confstr may return a length larger than the buffer it
	   was given. */
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_confstr(name, buffer, size);
	return __confstr_chk(name, buffer, size, __ember_size1(buffer));
}

__ember_checked int getlogin_r(char *buffer, size_t size)
{
	/* Like the others, getlogin_r is held to the size the caller claims: char name[32] with size
	   64 goes to __getlogin_r_chk with 32 and fails. */
	if (__ember_fits(size, 1, __ember_size1(buffer)))
		return __ember_getlogin_r(buffer, size);
	return __getlogin_r_chk(buffer, size, __ember_size1(buffer));
}
#endif

#ifdef __cplusplus
}
#endif

#endif
