dogru = True
print(dogru())
