# The two commands of the README.  Each installs what is missing, configures,
# builds and runs.
.PHONY: test demo deps build clean

test: deps
	bash scripts/run-tests.sh

demo: deps
	bash scripts/demo.sh

deps:
	bash scripts/install-deps.sh

build: deps
	bash scripts/build.sh

clean:
	rm -rf build
