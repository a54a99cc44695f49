# The entry points: `make run` and `make test` install what is missing,
# configure, build, and then start the program or run every test: the whole
# suite, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a short time each.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-quick bench test-asan fuzz package clean

all: build

deps:
	scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

run: build
	build/default/ui/main/quindra

test: test-quick test-asan
	$(MAKE) fuzz FUZZ_SECONDS=$(CI_FUZZ_SECONDS)

# The suite once, with the ordinary build.
test-quick: build
	ctest --preset default --output-on-failure

# How long `make test` runs each fuzz target.
CI_FUZZ_SECONDS ?= 20

# The Debian package, in build/package.
package: build
	cd build/default && cpack -G DEB -B ../package

bench: build
	build/default/bench/calc_bench
	build/default/bench/folder_bench
	build/default/bench/listing_bench
	build/default/bench/template_bench
	build/default/bench/batch_bench
	build/default/bench/process_bench build/default/cli/quindra-calc build/default/cli/quindra-calc-template \
	  build/default/bench/minimal_core
	build/default/bench/models_bench
	bench/solver_bench.sh build/default/cli/quindra-calc
	build/default/bench/startup_bench build/default/ui/main/quindra build/default/bench/minimal_window \
	  build/default/bench/minimal_text_window

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan --parallel $(JOBS)
	ctest --preset asan --output-on-failure

# Each fuzz target runs FUZZ_SECONDS on a corpus under build/fuzz that starts
# from the committed seeds; crashes land in build/fuzz/artifacts/.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := design_record_fuzz:design config_record_fuzz:config

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS) --target design_record_fuzz config_record_fuzz
	mkdir -p build/fuzz/artifacts
	set -e; for t in $(FUZZ_TARGETS); do \
	  target=$${t%%:*}; seeds=$${t##*:}; \
	  mkdir -p build/fuzz/corpus/$$seeds; \
	  build/fuzz/tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/artifacts/$$target- \
	    build/fuzz/corpus/$$seeds tests/fuzz/corpus/$$seeds; \
	done

clean:
	rm -rf build
