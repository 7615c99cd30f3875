/* delete_tree DIR: empties DIR as switch_root empties the initramfs, and prints how many names
   went. The script around it checks what is left. */
#include <stdio.h>
#include <stdlib.h>
#include "../../programs/switchroot.h"

int main(int argc, char **argv)
{
	struct statx top;
	int fd;

	if (argc != 2 || (fd = open(argv[1], O_RDONLY | O_DIRECTORY)) < 0 ||
	    mount_status(fd, "", &top) != 0) {
		perror("delete_tree");
		return 1;
	}
	printf("%ld\n", delete_tree(fd, &top));
	return 0;
}
