notlar = []
print(max(notlar, default=0))
