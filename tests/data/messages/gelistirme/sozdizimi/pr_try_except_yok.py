try:
    x = int(input())
print(x)
