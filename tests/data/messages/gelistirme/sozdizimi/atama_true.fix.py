dogru = 1
print(dogru)
