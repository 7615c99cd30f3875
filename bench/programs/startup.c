/* startup: a client that only returns from main, for the cost of start-up and exit. */
int main(void)
{
	return 0;
}
