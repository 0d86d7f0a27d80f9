try:
    s = int(input())
except ValueError:
    s = 0
print(s)
