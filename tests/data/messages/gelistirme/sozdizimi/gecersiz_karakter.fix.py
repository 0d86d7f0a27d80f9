fark = 10 - 3
print(fark)
