try:
    x = 1
except* Exception:
    x = 0
print(x)
