# The two set-up commands: `make run` and `make test`.
WERROR := $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: run test build asan bench fuzz bootstrap clean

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

test: build asan
	ctest --preset dev -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/dev/bench/brastelin_bench
	./build/dev/bench/brastelin_window_bench
	./build/dev/bench/brastelin_edit_bench

fuzz:
	@scripts/bootstrap --fuzz
	scripts/fuzz

clean:
	rm -rf build
