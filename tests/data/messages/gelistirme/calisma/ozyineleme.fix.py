def say(n):
    return n if n > 5 else say(n + 1)
print(say(0))
