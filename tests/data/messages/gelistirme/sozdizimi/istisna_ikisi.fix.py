try:
    x = 1
except ValueError:
    x = 0
except TypeError:
    x = 2
print(x)
