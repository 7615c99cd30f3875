/* priorities.c: a C client's .preinit_array, constructors by priority and destructors run
   around main with the process's arguments; a handler registered in a constructor runs
   before the destructors. With the argument "relro" (built with -z relro) the tables are
   read-only once main runs. The script compares the output. */
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int seen_argc;

static void say(const char *s) { printf("%s\n", s); }

static void early(int argc, char **argv, char **envp)
{
	seen_argc = argc;
	printf("preinit %d %s %d\n", argc, argv[argc - 1] == argv[0] ? "-" : argv[argc - 1], envp != 0);
}
__attribute__((section(".preinit_array"), used)) static void (*const preinit[])(int, char **, char **) = {early};

static void handler(void) { say("handler from a constructor"); }

__attribute__((constructor(300))) static void c300(void) { say("constructor 300"); atexit(handler); }
__attribute__((constructor(200))) static void c200(void) { say("constructor 200"); }
__attribute__((constructor)) static void c_plain(void) { say("constructor"); }
__attribute__((destructor(200))) static void d200(void) { say("destructor 200"); }
__attribute__((destructor(300))) static void d300(void) { say("destructor 300"); }
__attribute__((destructor)) static void d_plain(void) { say("destructor"); }

extern void (*__init_array_start[])(void);
static sigjmp_buf back;
static void on_fault(int sig) { (void)sig; siglongjmp(back, 1); }

int main(int argc, char **argv)
{
	printf("main %d\n", seen_argc == argc);
	if (argc > 1 && strcmp(argv[1], "relro") == 0) {
		struct sigaction sa, old;
		memset(&sa, 0, sizeof sa);
		sa.sa_handler = on_fault;
		sigaction(SIGSEGV, &sa, &old);
		if (sigsetjmp(back, 1) == 0) {
			*(void (*volatile *)(void))__init_array_start = 0;
			say("the table was written");
		} else {
			say("the table is read-only");
		}
	}
	return 0;
}
