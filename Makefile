# make run  — install what is missing, build, lay out the program folder, start the program
# make test — install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)
TYPECHECK := tools/typecheck
APP := $(BUILD)/app/talvo

.PHONY: all deps build test run clean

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

run: build
	@./tools/run.sh $(APP)

clean:
	rm -rf $(BUILD)
