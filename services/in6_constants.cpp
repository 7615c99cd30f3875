// in6_constants.cpp: the IPv6 wildcard and loopback addresses as variables.
#include <netinet/in.h>

extern "C" {

const struct in6_addr in6addr_any = IN6ADDR_ANY_INIT;
const struct in6_addr in6addr_loopback = IN6ADDR_LOOPBACK_INIT;

}
