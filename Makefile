# The entry points: `make run` and `make test` install what is missing,
# configure, build, and then start the program or run every test.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench test-asan clean

all: build

deps:
	scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

run: build
	build/default/cli/quindra-calc 10 22.86 10.16 16

test: build
	ctest --preset default --output-on-failure

bench: build
	build/default/bench/calc_bench

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan --parallel $(JOBS)
	ctest --preset asan --output-on-failure

clean:
	rm -rf build
