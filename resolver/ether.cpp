// ether.cpp: Ethernet addresses as text, and the /etc/ethers file.
#include "resolver/lookup.h"
#include <netinet/ether.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

namespace {

int hex_digit(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	// Setting bit 0x20 folds an ASCII upper-case letter to lower case, so 'A' becomes 'a' before
	// the range test.
	c |= 0x20;
	return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads the six numbers; returns where the text goes on, or null.
const char *parse(const char *p, struct ether_addr *address)
{
	for (int i = 0; i < ETH_ALEN; i++) {
		int high = hex_digit(*p);
		if (high < 0)
			return nullptr;
		// Each number takes one or two hex digits, so "0:1a:2:3:4:5" is accepted; a second digit
		// is consumed only if it is hex.
		int value = high, low = hex_digit(*++p);
		if (low >= 0) {
			value = value * 16 + low;
			p++;
		}
		// A colon must follow each of the first five numbers but not the sixth; the text after the
		// sixth is returned to the caller.
		if (i < ETH_ALEN - 1 && *p++ != ':')
			return nullptr;
		address->ether_addr_octet[i] = (uint8_t)value;
	}
	return p;
}

// Shared storage for ether_aton and ether_ntoa: each call overwrites the last result.
struct ether_addr address_result;
char text_result[18];

} // namespace

extern "C" {

struct ether_addr *ether_aton_r(const char *text, struct ether_addr *address)
{
	struct ether_addr parsed;
	const char *end = parse(text, &parsed);
	// Text left after the sixth number makes the whole string invalid.
	if (!end || *end)
		return nullptr;
	*address = parsed;
	return address;
}

struct ether_addr *ether_aton(const char *text)
{
	return ether_aton_r(text, &address_result);
}

char *ether_ntoa_r(const struct ether_addr *address, char *text)
{
	const uint8_t *o = address->ether_addr_octet;
	// Numbers are printed without padding, so 00:0a gives "0:a". The longest result is 17
	// characters plus the terminating byte, which exactly fills text_result.
	sprintf(text, "%x:%x:%x:%x:%x:%x", o[0], o[1], o[2], o[3], o[4], o[5]);
	return text;
}

char *ether_ntoa(const struct ether_addr *address)
{
	return ether_ntoa_r(address, text_result);
}

int ether_line(const char *line, struct ether_addr *address, char *hostname)
{
	while (*line == ' ' || *line == '\t')
		line++;
	const char *p = parse(line, address);
	// The address must be followed by at least one blank before the host name.
	if (!p || (*p != ' ' && *p != '\t'))
		return -1;
	while (*p == ' ' || *p == '\t')
		p++;
	// The name ends at a blank, CR, LF or '#'; hostname must have room for n + 1 bytes.
	size_t n = strcspn(p, " \t\r\n#");
	if (!n)
		return -1;
	memcpy(hostname, p, n);
	hostname[n] = 0;
	return 0;
}

// hostname must hold the longest name a line may carry; names are cut at 255 bytes.
int ether_ntohost(char *hostname, const struct ether_addr *address)
{
	FILE *f = fopen("/etc/ethers", "re");
	if (!f)
		return -1;
	char line[512], name[512];
	int result = -1;
	struct ether_addr here;
	// The loop stops at the first matching line, since a match sets result to 0.
	while (result && ember::read_line(f, line, sizeof line)) {
		// The comment is cut off before parsing, so an address in a comment is never read.
		line[strcspn(line, "#")] = 0;
		// Names of 256 bytes or more are skipped, which keeps the copy within the caller's buffer.
		if (ether_line(line, &here, name) == 0 && strlen(name) < 256 &&
		    memcmp(&here, address, sizeof here) == 0) {
			strcpy(hostname, name);
			result = 0;
		}
	}
	fclose(f);
	return result;
}

int ether_hostton(const char *hostname, struct ether_addr *address)
{
	FILE *f = fopen("/etc/ethers", "re");
	if (!f)
		return -1;
	char line[512], name[512];
	int result = -1;
	struct ether_addr here;
	while (result && ember::read_line(f, line, sizeof line)) {
		line[strcspn(line, "#")] = 0;
		// Names compare without case; the first matching line wins.
		if (ether_line(line, &here, name) == 0 && strcasecmp(name, hostname) == 0) {
			*address = here;
			result = 0;
		}
	}
	fclose(f);
	return result;
}

}
