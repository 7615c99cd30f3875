@ Generated from syscalls/entries.list: 190 kernel entries of 8 bytes each.
	.syntax unified
	.thumb
	.section .text.entries, "ax", %progbits
	.balign 4
	.global kernel_entries
	.hidden kernel_entries
kernel_entries:
	.global _exit
	.type _exit, %function
	.thumb_func
_exit:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 1	@ exit
	.size _exit, 8
	.global clone
	.type clone, %function
	.thumb_func
clone:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 120	@ clone
	.size clone, 8
	.global fork
	.type fork, %function
	.thumb_func
fork:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 2	@ fork
	.size fork, 8
	.global getpid
	.type getpid, %function
	.thumb_func
getpid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 20	@ getpid
	.size getpid, 8
	.global setpgid
	.type setpgid, %function
	.thumb_func
setpgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 57	@ setpgid
	.size setpgid, 8
	.global getpgid
	.type getpgid, %function
	.thumb_func
getpgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 132	@ getpgid
	.size getpgid, 8
	.global getppid
	.type getppid, %function
	.thumb_func
getppid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 64	@ getppid
	.size getppid, 8
	.global setsid
	.type setsid, %function
	.thumb_func
setsid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 66	@ setsid
	.size setsid, 8
	.global getsid
	.type getsid, %function
	.thumb_func
getsid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 147	@ getsid
	.size getsid, 8
	.global wait4
	.type wait4, %function
	.thumb_func
wait4:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 114	@ wait4
	.size wait4, 8
	.global execve
	.type execve, %function
	.thumb_func
execve:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 11	@ execve
	.size execve, 8
	.global nice
	.type nice, %function
	.thumb_func
nice:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 34	@ nice
	.size nice, 8
	.global sys_getpriority
	.hidden sys_getpriority
	.type sys_getpriority, %function
	.thumb_func
sys_getpriority:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 96	@ getpriority
	.size sys_getpriority, 8
	.global setpriority
	.type setpriority, %function
	.thumb_func
setpriority:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 97	@ setpriority
	.size setpriority, 8
	.global getrusage
	.type getrusage, %function
	.thumb_func
getrusage:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 77	@ getrusage
	.size getrusage, 8
	.global sched_setscheduler
	.type sched_setscheduler, %function
	.thumb_func
sched_setscheduler:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 156	@ sched_setscheduler
	.size sched_setscheduler, 8
	.global sched_setaffinity
	.type sched_setaffinity, %function
	.thumb_func
sched_setaffinity:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 241	@ sched_setaffinity
	.size sched_setaffinity, 8
	.global sys_sched_getaffinity
	.hidden sys_sched_getaffinity
	.type sys_sched_getaffinity, %function
	.thumb_func
sys_sched_getaffinity:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 242	@ sched_getaffinity
	.size sys_sched_getaffinity, 8
	.global sched_yield
	.type sched_yield, %function
	.thumb_func
sched_yield:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 158	@ sched_yield
	.size sched_yield, 8
	.global prctl
	.type prctl, %function
	.thumb_func
prctl:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 172	@ prctl
	.size prctl, 8
	.global sched_setparam
	.type sched_setparam, %function
	.thumb_func
sched_setparam:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 154	@ sched_setparam
	.size sched_setparam, 8
	.global sched_getparam
	.type sched_getparam, %function
	.thumb_func
sched_getparam:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 155	@ sched_getparam
	.size sched_getparam, 8
	.global sched_getscheduler
	.type sched_getscheduler, %function
	.thumb_func
sched_getscheduler:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 157	@ sched_getscheduler
	.size sched_getscheduler, 8
	.global sched_get_priority_max
	.type sched_get_priority_max, %function
	.thumb_func
sched_get_priority_max:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 159	@ sched_get_priority_max
	.size sched_get_priority_max, 8
	.global sched_get_priority_min
	.type sched_get_priority_min, %function
	.thumb_func
sched_get_priority_min:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 160	@ sched_get_priority_min
	.size sched_get_priority_min, 8
	.global sched_rr_get_interval
	.type sched_rr_get_interval, %function
	.thumb_func
sched_rr_get_interval:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 423	@ sched_rr_get_interval_time64
	.size sched_rr_get_interval, 8
	.global unshare
	.type unshare, %function
	.thumb_func
unshare:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 337	@ unshare
	.size unshare, 8
	.global setns
	.type setns, %function
	.thumb_func
setns:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 375	@ setns
	.size setns, 8
	.global personality
	.type personality, %function
	.thumb_func
personality:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 136	@ personality
	.size personality, 8
	.global setuid
	.type setuid, %function
	.thumb_func
setuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 213	@ setuid32
	.size setuid, 8
	.global setgid
	.type setgid, %function
	.thumb_func
setgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 214	@ setgid32
	.size setgid, 8
	.global getuid
	.type getuid, %function
	.thumb_func
getuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 199	@ getuid32
	.size getuid, 8
	.global getgid
	.type getgid, %function
	.thumb_func
getgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 200	@ getgid32
	.size getgid, 8
	.global geteuid
	.type geteuid, %function
	.thumb_func
geteuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 201	@ geteuid32
	.size geteuid, 8
	.global getegid
	.type getegid, %function
	.thumb_func
getegid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 202	@ getegid32
	.size getegid, 8
	.global getgroups
	.type getgroups, %function
	.thumb_func
getgroups:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 205	@ getgroups32
	.size getgroups, 8
	.global setgroups
	.type setgroups, %function
	.thumb_func
setgroups:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 206	@ setgroups32
	.size setgroups, 8
	.global setreuid
	.type setreuid, %function
	.thumb_func
setreuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 203	@ setreuid32
	.size setreuid, 8
	.global setregid
	.type setregid, %function
	.thumb_func
setregid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 204	@ setregid32
	.size setregid, 8
	.global setfsuid
	.type setfsuid, %function
	.thumb_func
setfsuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 215	@ setfsuid32
	.size setfsuid, 8
	.global setfsgid
	.type setfsgid, %function
	.thumb_func
setfsgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 216	@ setfsgid32
	.size setfsgid, 8
	.global setresuid
	.type setresuid, %function
	.thumb_func
setresuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 208	@ setresuid32
	.size setresuid, 8
	.global capget
	.type capget, %function
	.thumb_func
capget:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 184	@ capget
	.size capget, 8
	.global capset
	.type capset, %function
	.thumb_func
capset:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 185	@ capset
	.size capset, 8
	.global setresgid
	.type setresgid, %function
	.thumb_func
setresgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 210	@ setresgid32
	.size setresgid, 8
	.global getresuid
	.type getresuid, %function
	.thumb_func
getresuid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 209	@ getresuid32
	.size getresuid, 8
	.global getresgid
	.type getresgid, %function
	.thumb_func
getresgid:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 211	@ getresgid32
	.size getresgid, 8
	.global mount
	.type mount, %function
	.thumb_func
mount:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 21	@ mount
	.size mount, 8
	.global umount2
	.type umount2, %function
	.thumb_func
umount2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 52	@ umount2
	.size umount2, 8
	.global pivot_root
	.type pivot_root, %function
	.thumb_func
pivot_root:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 218	@ pivot_root
	.size pivot_root, 8
	.global sync
	.type sync, %function
	.thumb_func
sync:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 36	@ sync
	.size sync, 8
	.global sys_statfs64
	.hidden sys_statfs64
	.type sys_statfs64, %function
	.thumb_func
sys_statfs64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 266	@ statfs64
	.size sys_statfs64, 8
	.global sys_fstatfs64
	.hidden sys_fstatfs64
	.type sys_fstatfs64, %function
	.thumb_func
sys_fstatfs64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 267	@ fstatfs64
	.size sys_fstatfs64, 8
	.global swapon
	.type swapon, %function
	.thumb_func
swapon:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 87	@ swapon
	.size swapon, 8
	.global swapoff
	.type swapoff, %function
	.thumb_func
swapoff:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 115	@ swapoff
	.size swapoff, 8
	.global access
	.type access, %function
	.thumb_func
access:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 33	@ access
	.size access, 8
	.global faccessat
	.type faccessat, %function
	.thumb_func
faccessat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 334	@ faccessat
	.size faccessat, 8
	.global link
	.type link, %function
	.thumb_func
link:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 9	@ link
	.size link, 8
	.global linkat
	.type linkat, %function
	.thumb_func
linkat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 330	@ linkat
	.size linkat, 8
	.global unlink
	.type unlink, %function
	.thumb_func
unlink:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 10	@ unlink
	.size unlink, 8
	.global unlinkat
	.type unlinkat, %function
	.thumb_func
unlinkat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 328	@ unlinkat
	.size unlinkat, 8
	.global chdir
	.type chdir, %function
	.thumb_func
chdir:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 12	@ chdir
	.size chdir, 8
	.global fchdir
	.type fchdir, %function
	.thumb_func
fchdir:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 133	@ fchdir
	.size fchdir, 8
	.global rename
	.type rename, %function
	.thumb_func
rename:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 38	@ rename
	.size rename, 8
	.global renameat
	.type renameat, %function
	.thumb_func
renameat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 329	@ renameat
	.size renameat, 8
	.global renameat2
	.type renameat2, %function
	.thumb_func
renameat2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 382	@ renameat2
	.size renameat2, 8
	.global mknod
	.type mknod, %function
	.thumb_func
mknod:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 14	@ mknod
	.size mknod, 8
	.global mknodat
	.type mknodat, %function
	.thumb_func
mknodat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 324	@ mknodat
	.size mknodat, 8
	.global chmod
	.type chmod, %function
	.thumb_func
chmod:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 15	@ chmod
	.size chmod, 8
	.global fchmod
	.type fchmod, %function
	.thumb_func
fchmod:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 94	@ fchmod
	.size fchmod, 8
	.global fchmodat
	.type fchmodat, %function
	.thumb_func
fchmodat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 333	@ fchmodat
	.size fchmodat, 8
	.global mkdir
	.type mkdir, %function
	.thumb_func
mkdir:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 39	@ mkdir
	.size mkdir, 8
	.global mkdirat
	.type mkdirat, %function
	.thumb_func
mkdirat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 323	@ mkdirat
	.size mkdirat, 8
	.global rmdir
	.type rmdir, %function
	.thumb_func
rmdir:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 40	@ rmdir
	.size rmdir, 8
	.global pipe
	.type pipe, %function
	.thumb_func
pipe:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 42	@ pipe
	.size pipe, 8
	.global pipe2
	.type pipe2, %function
	.thumb_func
pipe2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 359	@ pipe2
	.size pipe2, 8
	.global umask
	.type umask, %function
	.thumb_func
umask:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 60	@ umask
	.size umask, 8
	.global chroot
	.type chroot, %function
	.thumb_func
chroot:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 61	@ chroot
	.size chroot, 8
	.global symlink
	.type symlink, %function
	.thumb_func
symlink:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 83	@ symlink
	.size symlink, 8
	.global symlinkat
	.type symlinkat, %function
	.thumb_func
symlinkat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 331	@ symlinkat
	.size symlinkat, 8
	.global readlink
	.type readlink, %function
	.thumb_func
readlink:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 85	@ readlink
	.size readlink, 8
	.global readlinkat
	.type readlinkat, %function
	.thumb_func
readlinkat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 332	@ readlinkat
	.size readlinkat, 8
	.global statx
	.type statx, %function
	.thumb_func
statx:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 397	@ statx
	.size statx, 8
	.global getdents64
	.type getdents64, %function
	.thumb_func
getdents64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 217	@ getdents64
	.size getdents64, 8
	.global chown
	.type chown, %function
	.thumb_func
chown:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 212	@ chown32
	.size chown, 8
	.global fchown
	.type fchown, %function
	.thumb_func
fchown:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 207	@ fchown32
	.size fchown, 8
	.global fchownat
	.type fchownat, %function
	.thumb_func
fchownat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 325	@ fchownat
	.size fchownat, 8
	.global lchown
	.type lchown, %function
	.thumb_func
lchown:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 198	@ lchown32
	.size lchown, 8
	.global sys_getcwd
	.hidden sys_getcwd
	.type sys_getcwd, %function
	.thumb_func
sys_getcwd:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 183	@ getcwd
	.size sys_getcwd, 8
	.global utimensat
	.type utimensat, %function
	.thumb_func
utimensat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 412	@ utimensat_time64
	.size utimensat, 8
	.global inotify_init
	.type inotify_init, %function
	.thumb_func
inotify_init:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 316	@ inotify_init
	.size inotify_init, 8
	.global inotify_add_watch
	.type inotify_add_watch, %function
	.thumb_func
inotify_add_watch:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 317	@ inotify_add_watch
	.size inotify_add_watch, 8
	.global inotify_rm_watch
	.type inotify_rm_watch, %function
	.thumb_func
inotify_rm_watch:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 318	@ inotify_rm_watch
	.size inotify_rm_watch, 8
	.global setxattr
	.type setxattr, %function
	.thumb_func
setxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 226	@ setxattr
	.size setxattr, 8
	.global lsetxattr
	.type lsetxattr, %function
	.thumb_func
lsetxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 227	@ lsetxattr
	.size lsetxattr, 8
	.global fsetxattr
	.type fsetxattr, %function
	.thumb_func
fsetxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 228	@ fsetxattr
	.size fsetxattr, 8
	.global getxattr
	.type getxattr, %function
	.thumb_func
getxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 229	@ getxattr
	.size getxattr, 8
	.global lgetxattr
	.type lgetxattr, %function
	.thumb_func
lgetxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 230	@ lgetxattr
	.size lgetxattr, 8
	.global fgetxattr
	.type fgetxattr, %function
	.thumb_func
fgetxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 231	@ fgetxattr
	.size fgetxattr, 8
	.global listxattr
	.type listxattr, %function
	.thumb_func
listxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 232	@ listxattr
	.size listxattr, 8
	.global llistxattr
	.type llistxattr, %function
	.thumb_func
llistxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 233	@ llistxattr
	.size llistxattr, 8
	.global flistxattr
	.type flistxattr, %function
	.thumb_func
flistxattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 234	@ flistxattr
	.size flistxattr, 8
	.global removexattr
	.type removexattr, %function
	.thumb_func
removexattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 235	@ removexattr
	.size removexattr, 8
	.global lremovexattr
	.type lremovexattr, %function
	.thumb_func
lremovexattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 236	@ lremovexattr
	.size lremovexattr, 8
	.global fremovexattr
	.type fremovexattr, %function
	.thumb_func
fremovexattr:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 237	@ fremovexattr
	.size fremovexattr, 8
	.global syncfs
	.type syncfs, %function
	.thumb_func
syncfs:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 373	@ syncfs
	.size syncfs, 8
	.global acct
	.type acct, %function
	.thumb_func
acct:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 51	@ acct
	.size acct, 8
	.global sys_open
	.hidden sys_open
	.type sys_open, %function
	.thumb_func
sys_open:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 5	@ open
	.size sys_open, 8
	.global openat
	.type openat, %function
	.thumb_func
openat:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 322	@ openat
	.size openat, 8
	.global read
	.type read, %function
	.thumb_func
read:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 3	@ read
	.size read, 8
	.global write
	.type write, %function
	.thumb_func
write:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 4	@ write
	.size write, 8
	.global close
	.type close, %function
	.thumb_func
close:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 6	@ close
	.size close, 8
	.global sys_llseek
	.hidden sys_llseek
	.type sys_llseek, %function
	.thumb_func
sys_llseek:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 140	@ _llseek
	.size sys_llseek, 8
	.global dup
	.type dup, %function
	.thumb_func
dup:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 41	@ dup
	.size dup, 8
	.global dup2
	.type dup2, %function
	.thumb_func
dup2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 63	@ dup2
	.size dup2, 8
	.global dup3
	.type dup3, %function
	.thumb_func
dup3:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 358	@ dup3
	.size dup3, 8
	.global sys_fcntl64
	.hidden sys_fcntl64
	.type sys_fcntl64, %function
	.thumb_func
sys_fcntl64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 221	@ fcntl64
	.size sys_fcntl64, 8
	.global sys_fcntl64_raw
	.hidden sys_fcntl64_raw
	.type sys_fcntl64_raw, %function
	.thumb_func
sys_fcntl64_raw:
	push {r4, r5, r7, lr}
	bl syscall_gateway_raw
	.short 221	@ fcntl64
	.size sys_fcntl64_raw, 8
	.global ioctl
	.type ioctl, %function
	.thumb_func
ioctl:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 54	@ ioctl
	.size ioctl, 8
	.global flock
	.type flock, %function
	.thumb_func
flock:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 143	@ flock
	.size flock, 8
	.global sys_pselect6_time64
	.hidden sys_pselect6_time64
	.type sys_pselect6_time64, %function
	.thumb_func
sys_pselect6_time64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 413	@ pselect6_time64
	.size sys_pselect6_time64, 8
	.global poll
	.type poll, %function
	.thumb_func
poll:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 168	@ poll
	.size poll, 8
	.global sys_ppoll_time64
	.hidden sys_ppoll_time64
	.type sys_ppoll_time64, %function
	.thumb_func
sys_ppoll_time64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 414	@ ppoll_time64
	.size sys_ppoll_time64, 8
	.global fsync
	.type fsync, %function
	.thumb_func
fsync:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 118	@ fsync
	.size fsync, 8
	.global fdatasync
	.type fdatasync, %function
	.thumb_func
fdatasync:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 148	@ fdatasync
	.size fdatasync, 8
	.global readv
	.type readv, %function
	.thumb_func
readv:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 145	@ readv
	.size readv, 8
	.global writev
	.type writev, %function
	.thumb_func
writev:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 146	@ writev
	.size writev, 8
	.global ftruncate
	.type ftruncate, %function
	.thumb_func
ftruncate:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 194	@ ftruncate64
	.size ftruncate, 8
	.global pread
	.type pread, %function
	.thumb_func
pread:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 180	@ pread64
	.size pread, 8
	.global pwrite
	.type pwrite, %function
	.thumb_func
pwrite:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 181	@ pwrite64
	.size pwrite, 8
	.global fdatasync2
	.type fdatasync2, %function
	.thumb_func
fdatasync2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 148	@ fdatasync
	.size fdatasync2, 8
	.global splice
	.type splice, %function
	.thumb_func
splice:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 340	@ splice
	.size splice, 8
	.global tee
	.type tee, %function
	.thumb_func
tee:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 342	@ tee
	.size tee, 8
	.global sendfile
	.type sendfile, %function
	.thumb_func
sendfile:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 239	@ sendfile64
	.size sendfile, 8
	.global fallocate
	.type fallocate, %function
	.thumb_func
fallocate:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 352	@ fallocate
	.size fallocate, 8
	.global readahead
	.type readahead, %function
	.thumb_func
readahead:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 225	@ readahead
	.size readahead, 8
	.global sys_rt_sigaction
	.hidden sys_rt_sigaction
	.type sys_rt_sigaction, %function
	.thumb_func
sys_rt_sigaction:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 174	@ rt_sigaction
	.size sys_rt_sigaction, 8
	.global sys_rt_sigsuspend
	.hidden sys_rt_sigsuspend
	.type sys_rt_sigsuspend, %function
	.thumb_func
sys_rt_sigsuspend:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 179	@ rt_sigsuspend
	.size sys_rt_sigsuspend, 8
	.global sys_rt_sigpending
	.hidden sys_rt_sigpending
	.type sys_rt_sigpending, %function
	.thumb_func
sys_rt_sigpending:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 176	@ rt_sigpending
	.size sys_rt_sigpending, 8
	.global sys_rt_sigprocmask
	.hidden sys_rt_sigprocmask
	.type sys_rt_sigprocmask, %function
	.thumb_func
sys_rt_sigprocmask:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 175	@ rt_sigprocmask
	.size sys_rt_sigprocmask, 8
	.global kill
	.type kill, %function
	.thumb_func
kill:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 37	@ kill
	.size kill, 8
	.global getitimer
	.type getitimer, %function
	.thumb_func
getitimer:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 105	@ getitimer
	.size getitimer, 8
	.global setitimer
	.type setitimer, %function
	.thumb_func
setitimer:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 104	@ setitimer
	.size setitimer, 8
	.global times
	.type times, %function
	.thumb_func
times:
	push {r4, r5, r7, lr}
	bl syscall_gateway_raw
	.short 43	@ times
	.size times, 8
	.global sys_gettimeofday
	.hidden sys_gettimeofday
	.type sys_gettimeofday, %function
	.thumb_func
sys_gettimeofday:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 78	@ gettimeofday
	.size sys_gettimeofday, 8
	.global sys_settimeofday
	.hidden sys_settimeofday
	.type sys_settimeofday, %function
	.thumb_func
sys_settimeofday:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 79	@ settimeofday
	.size sys_settimeofday, 8
	.global clock_gettime
	.type clock_gettime, %function
	.thumb_func
clock_gettime:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 403	@ clock_gettime64
	.size clock_gettime, 8
	.global clock_settime
	.type clock_settime, %function
	.thumb_func
clock_settime:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 404	@ clock_settime64
	.size clock_settime, 8
	.global sys_clock_nanosleep_time64
	.hidden sys_clock_nanosleep_time64
	.type sys_clock_nanosleep_time64, %function
	.thumb_func
sys_clock_nanosleep_time64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 407	@ clock_nanosleep_time64
	.size sys_clock_nanosleep_time64, 8
	.global pause
	.type pause, %function
	.thumb_func
pause:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 29	@ pause
	.size pause, 8
	.global sys_clock_adjtime64
	.hidden sys_clock_adjtime64
	.type sys_clock_adjtime64, %function
	.thumb_func
sys_clock_adjtime64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 405	@ clock_adjtime64
	.size sys_clock_adjtime64, 8
	.global sys_brk
	.hidden sys_brk
	.type sys_brk, %function
	.thumb_func
sys_brk:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 45	@ brk
	.size sys_brk, 8
	.global munmap
	.type munmap, %function
	.thumb_func
munmap:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 91	@ munmap
	.size munmap, 8
	.global mremap
	.type mremap, %function
	.thumb_func
mremap:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 163	@ mremap
	.size mremap, 8
	.global msync
	.type msync, %function
	.thumb_func
msync:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 144	@ msync
	.size msync, 8
	.global mprotect
	.type mprotect, %function
	.thumb_func
mprotect:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 125	@ mprotect
	.size mprotect, 8
	.global sys_mmap2
	.hidden sys_mmap2
	.type sys_mmap2, %function
	.thumb_func
sys_mmap2:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 192	@ mmap2
	.size sys_mmap2, 8
	.global mlock
	.type mlock, %function
	.thumb_func
mlock:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 150	@ mlock
	.size mlock, 8
	.global munlock
	.type munlock, %function
	.thumb_func
munlock:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 151	@ munlock
	.size munlock, 8
	.global mlockall
	.type mlockall, %function
	.thumb_func
mlockall:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 152	@ mlockall
	.size mlockall, 8
	.global munlockall
	.type munlockall, %function
	.thumb_func
munlockall:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 153	@ munlockall
	.size munlockall, 8
	.global uname
	.type uname, %function
	.thumb_func
uname:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 122	@ uname
	.size uname, 8
	.global setdomainname
	.type setdomainname, %function
	.thumb_func
setdomainname:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 121	@ setdomainname
	.size setdomainname, 8
	.global sethostname
	.type sethostname, %function
	.thumb_func
sethostname:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 74	@ sethostname
	.size sethostname, 8
	.global init_module
	.type init_module, %function
	.thumb_func
init_module:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 128	@ init_module
	.size init_module, 8
	.global finit_module
	.type finit_module, %function
	.thumb_func
finit_module:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 379	@ finit_module
	.size finit_module, 8
	.global delete_module
	.type delete_module, %function
	.thumb_func
delete_module:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 129	@ delete_module
	.size delete_module, 8
	.global sys_reboot
	.hidden sys_reboot
	.type sys_reboot, %function
	.thumb_func
sys_reboot:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 88	@ reboot
	.size sys_reboot, 8
	.global klogctl
	.type klogctl, %function
	.thumb_func
klogctl:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 103	@ syslog
	.size klogctl, 8
	.global sysinfo
	.type sysinfo, %function
	.thumb_func
sysinfo:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 116	@ sysinfo
	.size sysinfo, 8
	.global kexec_load
	.type kexec_load, %function
	.thumb_func
kexec_load:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 347	@ kexec_load
	.size kexec_load, 8
	.global socket
	.type socket, %function
	.thumb_func
socket:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 281	@ socket
	.size socket, 8
	.global bind
	.type bind, %function
	.thumb_func
bind:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 282	@ bind
	.size bind, 8
	.global connect
	.type connect, %function
	.thumb_func
connect:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 283	@ connect
	.size connect, 8
	.global listen
	.type listen, %function
	.thumb_func
listen:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 284	@ listen
	.size listen, 8
	.global accept
	.type accept, %function
	.thumb_func
accept:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 285	@ accept
	.size accept, 8
	.global accept4
	.type accept4, %function
	.thumb_func
accept4:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 366	@ accept4
	.size accept4, 8
	.global getsockname
	.type getsockname, %function
	.thumb_func
getsockname:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 286	@ getsockname
	.size getsockname, 8
	.global getpeername
	.type getpeername, %function
	.thumb_func
getpeername:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 287	@ getpeername
	.size getpeername, 8
	.global socketpair
	.type socketpair, %function
	.thumb_func
socketpair:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 288	@ socketpair
	.size socketpair, 8
	.global sendto
	.type sendto, %function
	.thumb_func
sendto:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 290	@ sendto
	.size sendto, 8
	.global recvfrom
	.type recvfrom, %function
	.thumb_func
recvfrom:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 292	@ recvfrom
	.size recvfrom, 8
	.global shutdown
	.type shutdown, %function
	.thumb_func
shutdown:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 293	@ shutdown
	.size shutdown, 8
	.global sys_setsockopt
	.hidden sys_setsockopt
	.type sys_setsockopt, %function
	.thumb_func
sys_setsockopt:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 294	@ setsockopt
	.size sys_setsockopt, 8
	.global sys_getsockopt
	.hidden sys_getsockopt
	.type sys_getsockopt, %function
	.thumb_func
sys_getsockopt:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 295	@ getsockopt
	.size sys_getsockopt, 8
	.global sendmsg
	.type sendmsg, %function
	.thumb_func
sendmsg:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 296	@ sendmsg
	.size sendmsg, 8
	.global recvmsg
	.type recvmsg, %function
	.thumb_func
recvmsg:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 297	@ recvmsg
	.size recvmsg, 8
	.global sys_prlimit64
	.hidden sys_prlimit64
	.type sys_prlimit64, %function
	.thumb_func
sys_prlimit64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 369	@ prlimit64
	.size sys_prlimit64, 8
	.global sys_rt_sigtimedwait_time64
	.hidden sys_rt_sigtimedwait_time64
	.type sys_rt_sigtimedwait_time64, %function
	.thumb_func
sys_rt_sigtimedwait_time64:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 421	@ rt_sigtimedwait_time64
	.size sys_rt_sigtimedwait_time64, 8
	.global sys_getrandom
	.hidden sys_getrandom
	.type sys_getrandom, %function
	.thumb_func
sys_getrandom:
	push {r4, r5, r7, lr}
	bl syscall_gateway
	.short 384	@ getrandom
	.size sys_getrandom, 8
	.global kernel_entries_end
	.hidden kernel_entries_end
kernel_entries_end:
	.section .note.GNU-stack, "", %progbits
