try:
    x = 1
except* :
    x = 0
print(x)
