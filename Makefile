# Set-up, build and test in one command each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
# An empty JOBS (make build JOBS=) would mean unlimited parallel compiles.
override JOBS := $(or $(strip $(JOBS)),$(shell nproc))

.PHONY: all deps configure build test play bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j$(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

play: build
	$(BUILD)/tollamer

# Each benchmark program in turn; one that fails is reported and the rest still run.
bench: build
	@while read -r b; do \
	  echo "== $$b"; "$$b" </dev/null || echo "== $$b exited with status $$? (figures above may be partial)"; \
	done < $(BUILD)/bench/programs.txt

clean:
	rm -rf $(BUILD)
