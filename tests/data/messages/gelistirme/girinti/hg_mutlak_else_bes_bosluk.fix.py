def mutlak(x):
    if x < 0:
        return -x
    else:
        return x

print(mutlak(-5))
print(mutlak(3))
