# The two commands of the README.  Each installs what is missing, configures,
# builds and runs.
.PHONY: test demo release bench deps build fuzz clean

test: deps
	bash scripts/run-tests.sh

demo: deps
	bash scripts/demo.sh

# build/release/Dirvane-VERSION-windows.zip, its SHA-256 file and debug files,
# tested as a studio unpacks it.
release: deps
	bash scripts/release.sh

# The quick switch and the manager's opening timed against their floors.
bench: deps
	bash scripts/bench.sh

deps:
	bash scripts/install-deps.sh

# Every fuzzer (the readers', the settings merge's) for FUZZ_SECONDS seconds each (default 300).
fuzz: deps
	bash scripts/fuzz.sh

build: deps
	bash scripts/build.sh

clean:
	rm -rf build
