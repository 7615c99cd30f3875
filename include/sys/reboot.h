/* sys/reboot.h: restarting, halting and powering off. */
#ifndef _SYS_REBOOT_H
#define _SYS_REBOOT_H

#ifdef __cplusplus
extern "C" {
#endif

#define RB_AUTOBOOT    0x01234567
#define RB_HALT_SYSTEM 0xcdef0123
#define RB_ENABLE_CAD  0x89abcdef
#define RB_DISABLE_CAD 0
#define RB_POWER_OFF   0x4321fedc
#define RB_SW_SUSPEND  0xd000fce2
#define RB_KEXEC       0x45584543
/* Restart with a command text, given as the second argument of reboot. */
#define LINUX_REBOOT_CMD_RESTART2 0xA1B2C3D4

/* The optional second argument is the command text for LINUX_REBOOT_CMD_RESTART2. */
int reboot(int command, ...);

#ifdef __cplusplus
}
#endif

#endif
