sayilar = [10, 20]
print(sayilar / 2)
