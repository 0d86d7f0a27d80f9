try:
    s = int(input())
except ValueError, TypeError:
    s = 0
print(s)
