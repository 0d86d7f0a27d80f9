adet = "3"
print("ab" * adet)
