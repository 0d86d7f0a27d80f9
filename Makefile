# make run  — install what is missing, build, lay out the program folder, start the program
# make test — install what is missing, build, run every test
# make bench — build, then run every benchmark program (bench_*); each prints its figures
# make sanitize — the same tests on a Debug build with AddressSanitizer and UBSan, in its own folder
# make fuzz — libFuzzer targets (clang 14) over every reader of outside input, FUZZ_SECONDS each
BUILD ?= build
JOBS ?= $(shell nproc)
TYPECHECK := tools/typecheck
APP := $(BUILD)/app/talvo

.PHONY: all deps build test run clean sanitize bench fuzz

all: build

deps:
	@./tools/install-deps.sh

# npm ci runs only when the lock file changed.
$(TYPECHECK)/node_modules/.installed: $(TYPECHECK)/package-lock.json $(TYPECHECK)/package.json | deps
	cd $(TYPECHECK) && npm ci --no-audit --no-fund --loglevel=error
	touch $@

build: deps $(TYPECHECK)/node_modules/.installed
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every sanitizer finding ends its test with a failure (UBSan halts instead of going on).
# Leak checks run for the core tests only: the GUI tests and the end-to-end test load Qt's
# platform plugins, fontconfig and WebEngine, whose one-time allocations live until exit and
# would bury a real leak of ours; their use-after-free and overflow checks stay on.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer

sanitize: deps $(TYPECHECK)/node_modules/.installed
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)" \
	  -DTALVO_TEST_TIMEOUT_FACTOR=4
	# The build runs its own instrumented tools (icons, databases); Qt's leaks there are not ours.
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1; ok=0; \
	  ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --no-tests=error -j $(JOBS) -L core || ok=1; \
	  ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --no-tests=error -j $(JOBS) -LE core || ok=1; \
	  exit $$ok

# Every bench_* program of the build, one after the other; a benchmark that fails its own check
# is named at the end and fails the target, after the others have run.
bench: build
	@export TALVO_AUDIO_SINK="fakesink sync=false"; failed=""; for b in $$(find $(BUILD) -type f -name 'bench_*' -perm -u+x -not -path '*/CMakeFiles/*' | sort); do \
	  echo "== $$(basename $$b)"; $$b || failed="$$failed $$(basename $$b)"; done; \
	  if [ -n "$$failed" ]; then echo "failed:$$failed"; exit 1; fi

# The fuzz build has the core modules and fuzz/ only, built with clang and the sanitizers; its
# findings are mended and kept in fuzz/regressions/, which the ordinary tests replay.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
FUZZ_MAX_SECONDS ?= 1800
FUZZ_WORKERS ?= 1
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz: deps
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_BUILD) -DTALVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_MAX_SECONDS=$(FUZZ_MAX_SECONDS) FUZZ_WORKERS=$(FUZZ_WORKERS) ./tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_TARGETS)

run: build
	@./tools/run.sh $(APP)

clean:
	rm -rf $(BUILD)
