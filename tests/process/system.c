/* system.c: system's status words, and the caller's signal state around it: SIGINT and
   SIGQUIT ignored and SIGCHLD blocked while it waits, everything as before when it returns,
   also when the wait is interrupted (-1 with EINTR, the child left to the caller) and when no
   child can be made. The shell commands signal this process once it sleeps in its wait. */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include "check.h"

/* The kernel names where this process sleeps; where it hides that, sleeping has to do. */
#define ONCE_PARENT_WAITS \
	"while :; do read -r w < /proc/$PPID/wchan; read -r s < /proc/$PPID/stat; s=${s##*) }; " \
	"case $w in *do_wait*) break; esac; [ \"${w:-0}\" = 0 ] && [ \"${s%% *}\" = S ] && break; done; "

static volatile sig_atomic_t caught[NSIG];
static volatile sig_atomic_t chld_reaped = -2, chld_errno;
static volatile sig_atomic_t reap_in_handler;

static void counter(int sig)
{
	caught[sig]++;
}

/* Descriptor 9 of the shell reads what this handler writes: the command goes on only once the
   signal was handled, so its child cannot end the wait before the signal does. */
static int ack_write = -1;

static void counter_acking(int sig)
{
	caught[sig]++;
	write(ack_write, "h\n", 2);
}

/* Had system's child not been collected yet, this would take it from system. */
static void on_chld(int sig)
{
	caught[sig]++;
	if (reap_in_handler) {
		int saved = errno;
		chld_reaped = waitpid(-1, 0, WNOHANG);
		chld_errno = errno;
		errno = saved;
	}
}

static void statuses(void)
{
	CHECK_INT(system("exit 3"), 3 << 8);
	CHECK_INT(system("exit 0"), 0);
	CHECK_INT(system("ember-no-such-command-7b 2>/dev/null"), 127 << 8);
	int status = system("kill -TERM $$");
	CHECK(WIFSIGNALED(status));
	CHECK_INT(WTERMSIG(status), SIGTERM);
}

static const int watched[] = {SIGINT, SIGQUIT, SIGCHLD, SIGUSR1};

struct signal_state {
	struct sigaction actions[4];
	sigset_t mask;
};

static void take(struct signal_state *s)
{
	memset(s, 0, sizeof *s);
	for (int i = 0; i < 4; i++)
		sigaction(watched[i], 0, &s->actions[i]);
	sigprocmask(SIG_BLOCK, 0, &s->mask);
}

static void compare(const struct signal_state *before, int line)
{
	struct signal_state after;
	take(&after);
	for (int i = 0; i < 4; i++) {
		const struct sigaction *a = &before->actions[i], *b = &after.actions[i];
		int same = a->sa_handler == b->sa_handler && a->sa_flags == b->sa_flags &&
		           !memcmp(&a->sa_mask, &b->sa_mask, sizeof a->sa_mask);
		if (!check_report(same, __FILE__, line, "action as before")) {
			check_put("    signal ");
			check_put_num(watched[i]);
			check_put("\n");
		}
	}
	check_report(!memcmp(&before->mask, &after.mask, sizeof after.mask), __FILE__, line,
	             "mask as before");
}

static void install(int sig, void (*handler)(int), unsigned long flags, int masked)
{
	struct sigaction sa;
	memset(&sa, 0, sizeof sa);
	sa.sa_handler = handler;
	sa.sa_flags = flags;
	sigemptyset(&sa.sa_mask);
	sigaddset(&sa.sa_mask, masked);
	sigaction(sig, &sa, 0);
}

static void signal_state(void)
{
	install(SIGINT, counter, SA_RESTART | SA_NODEFER, SIGTERM);
	install(SIGQUIT, counter, 0, SIGHUP);
	install(SIGCHLD, on_chld, SA_RESTART, SIGWINCH);
	install(SIGUSR1, counter_acking, SA_RESTART, SIGALRM);
	sigset_t block;
	sigemptyset(&block);
	sigaddset(&block, SIGUSR2);
	sigaddset(&block, SIGPWR);
	sigprocmask(SIG_SETMASK, &block, 0);
	int ack[2];
	CHECK_INT(pipe(ack), 0);
	CHECK_INT(dup2(ack[0], 9), 9);
	ack_write = ack[1];
	struct signal_state before;
	take(&before);

	/* SIGINT and SIGQUIT are ignored, SIGUSR1 restarts the wait, and SIGCHLD waits until the
	   child has been collected. */
	reap_in_handler = 1;
	int status = system(ONCE_PARENT_WAITS
	                    "kill -INT $PPID; kill -QUIT $PPID; kill -USR1 $PPID; read h <&9; exit 3");
	CHECK_INT(status, 3 << 8);
	compare(&before, __LINE__);
	CHECK_INT(caught[SIGINT], 0);
	CHECK_INT(caught[SIGQUIT], 0);
	CHECK_INT(caught[SIGUSR1], 1);
	CHECK_INT(caught[SIGCHLD], 1);
	CHECK_INT(chld_reaped, -1);
	CHECK_INT(chld_errno, ECHILD);

	/* A handler without SA_RESTART ends the wait: -1 with EINTR, no status word. */
	reap_in_handler = 0;
	caught[SIGUSR1] = caught[SIGCHLD] = 0;
	install(SIGUSR1, counter_acking, 0, SIGALRM);
	take(&before);
	errno = 0;
	status = system(ONCE_PARENT_WAITS "kill -USR1 $PPID; read h <&9; exit 5");
	CHECK_INT(status, -1);
	CHECK_INT(errno, EINTR);
	compare(&before, __LINE__);
	CHECK_INT(caught[SIGUSR1], 1);
	/* The child is still there for the caller to collect. */
	status = -1;
	CHECK(waitpid(-1, &status, 0) > 0);
	CHECK_INT(status, 5 << 8);
	CHECK_INT(caught[SIGCHLD], 1);
	close(9);
	close(ack[0]);
	close(ack[1]);
}

/* As a user with no processes to spare, fork fails: -1 with EAGAIN, signal state unchanged. */
static void no_fork(void)
{
	pid_t pid = fork();
	if (pid == 0) {
		static const struct rlimit none = {0, 0};
		if (setuid(65534) || setrlimit(RLIMIT_NPROC, &none))
			_exit(77);
		struct signal_state before;
		take(&before);
		errno = 0;
		CHECK_INT(system("exit 0"), -1);
		CHECK_INT(errno, EAGAIN);
		compare(&before, __LINE__);
		_exit(check_failures ? 1 : 0);
	}
	int status = -1;
	waitpid(pid, &status, 0);
	if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
		check_put("SKIP failed fork: cannot become an unprivileged user with no processes to spare\n");
		return;
	}
	CHECK_INT(status, 0);
}

int main(void)
{
	statuses();
	signal_state();
	no_fork();
	return check_done();
}
