# The two set-up commands: `make run` and `make test`.
WERROR := $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: run test build asan format format-check bench fuzz fuzz-build package bootstrap clean

bootstrap:
	@scripts/bootstrap

build: bootstrap
	cmake --preset dev -DBRASTELIN_WERROR=$(WERROR)
	cmake --build --preset dev -j $(JOBS)

run: build
	./build/dev/ui/brastelin

asan: bootstrap
	cmake --preset asan -DBRASTELIN_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)

test: format-check build asan fuzz-build
	ctest --preset dev -j $(JOBS)
	ctest --preset asan -j $(JOBS)

format-check: bootstrap
	@scripts/check-format

format:
	git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format -i

bench: build
	./build/dev/bench/brastelin_bench
	./build/dev/bench/brastelin_window_bench
	./build/dev/bench/brastelin_edit_bench
	./build/dev/bench/brastelin_view_bench
	./build/dev/bench/brastelin_batch_bench
	./build/dev/bench/brastelin_variations_bench

# The Debian package, built from the dev tree and checked by lintian (warnings fail the target).
package: build
	@scripts/bootstrap --package
	cd build/dev && cpack
	lintian --fail-on warning build/dev/brastelin_*.deb

fuzz:
	@scripts/bootstrap --fuzz
	scripts/fuzz

# The fuzz targets are built, not run, by every test run, so that they keep building.
fuzz-build:
	@scripts/bootstrap --fuzz
	scripts/fuzz --build-only

clean:
	rm -rf build
