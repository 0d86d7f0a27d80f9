try:
    x = int(input())
except ValueError:
    x = 0
print(x)
