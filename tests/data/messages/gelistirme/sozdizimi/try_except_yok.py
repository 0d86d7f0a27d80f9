try:
    s = int(input())
print(s)
