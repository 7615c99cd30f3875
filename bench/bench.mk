# bench.mk: `make bench` builds the programs in bench/programs against ember and each peer C
# library installed here, counts their instructions and kernel calls with the emulator plugin
# in bench/plugin, and prints one table (also left in build/bench/table.md). It never fails.
# BENCH="string malloc" runs some programs only.

bench: all
	@BENCH="$(BENCH)" CROSS=$(CROSS) sh bench/run.sh
