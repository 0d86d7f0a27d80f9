try:
    x = int(input())
except ValueError, TypeError:
    x = 0
print(x)
