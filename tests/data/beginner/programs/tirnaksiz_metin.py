renk = kirmizi
print(renk)
