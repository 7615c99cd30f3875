// exit.cpp: the at-exit list and the normal ways out of a process.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

struct exit_handler {
	void (*function)(int status, void *argument);
	void *argument;
	exit_handler *next;
};

exit_handler *exit_handlers;
// The handler that exit is running. A handler that calls exit again continues the walk after
// itself instead of starting over, so that every handler still runs once.
exit_handler *running_handler;

}

extern "C" {

int on_exit(void (*function)(int, void *), void *argument)
{
	auto *node = static_cast<exit_handler *>(malloc(sizeof(exit_handler)));
	if (!node)
		return -1;
	*node = {function, argument, exit_handlers};
	exit_handlers = node;
	return 0;
}

// A handler without parameters is called like every other one and ignores both arguments,
// which the calling convention allows.
int atexit(void (*function)(void))
{
	return on_exit(reinterpret_cast<void (*)(int, void *)>(function), nullptr);
}

void exit(int status)
{
	// Handlers registered while these run are in front of the node being walked, so they
	// are not reached.
	exit_handler *node = running_handler ? running_handler->next : exit_handlers;
	for (; node; node = node->next) {
		running_handler = node;
		node->function(status, node->argument);
	}
	fflush(nullptr);
	_exit(status);
}

void _Exit(int status)
{
	_exit(status);
}

}
