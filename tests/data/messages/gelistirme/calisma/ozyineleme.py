def say(n):
    return say(n + 1)
print(say(0))
