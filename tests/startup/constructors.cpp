// constructors.cpp: a C++ client's globals are constructed before main in the order of their
// definitions, a later one may use an earlier one, and all are destroyed after main in the
// reverse order, after the at-exit handlers registered later; a function's static object is
// destroyed before the globals constructed ahead of it. The script compares the output.
#include <stdio.h>
#include <stdlib.h>

namespace {

int constructed;

struct noisy {
	const char *name;
	int order;
	explicit noisy(const char *n) : name(n), order(++constructed) { printf("construct %s %d\n", name, order); }
	~noisy() { printf("destroy %s\n", name); }
};

noisy first("first");
noisy second("second");
// Built from the two above, so it must see them constructed.
struct derived {
	int sum;
	derived() : sum(first.order * 10 + second.order) { printf("derived sees %d\n", sum); }
	~derived() { printf("destroy derived\n"); }
} third;

noisy &on_first_use()
{
	static noisy local("local");
	return local;
}

void handler() { printf("at-exit handler\n"); }

}

int main()
{
	printf("main: %d constructed\n", constructed);
	on_first_use();
	atexit(handler);
	return 0;
}
