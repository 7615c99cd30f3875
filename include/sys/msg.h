/* sys/msg.h: System V message queues. */
#ifndef _SYS_MSG_H
#define _SYS_MSG_H

#include <sys/ipc.h>
#include <bits/time_t.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned long msgqnum_t;
typedef unsigned long msglen_t;

struct msqid_ds {
	struct ipc_perm msg_perm;
	time_t msg_stime;
	time_t msg_rtime;
	time_t msg_ctime;
	unsigned long msg_cbytes;
	msgqnum_t msg_qnum;
	msglen_t msg_qbytes;
	pid_t msg_lspid;
	pid_t msg_lrpid;
};
#define __msg_cbytes msg_cbytes

/* The system's limits (IPC_INFO, MSG_INFO). */
struct msginfo {
	int msgpool;
	int msgmap;
	int msgmax;
	int msgmnb;
	int msgmni;
	int msgssz;
	int msgtql;
	unsigned short msgseg;
};

#define MSG_NOERROR 010000
#define MSG_EXCEPT  020000
#define MSG_COPY    040000

#define MSG_STAT     11
#define MSG_INFO     12
#define MSG_STAT_ANY 13

int msgget(key_t key, int flags);
/* message points at a long type followed by size bytes of text. */
int msgsnd(int id, const void *message, size_t size, int flags);
ssize_t msgrcv(int id, void *message, size_t size, long type, int flags);
/* IPC_STAT, MSG_STAT and IPC_SET take a struct msqid_ds; IPC_INFO and MSG_INFO fill a struct
   msginfo through the same pointer. */
int msgctl(int id, int command, struct msqid_ds *buffer);

#ifdef __cplusplus
}
#endif

#endif
