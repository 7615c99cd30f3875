build-oz/obj/process/wait.cpp.o: process/wait.cpp include/sys/wait.h \
 include/bits/pid_t.h
include/sys/wait.h:
include/bits/pid_t.h:
