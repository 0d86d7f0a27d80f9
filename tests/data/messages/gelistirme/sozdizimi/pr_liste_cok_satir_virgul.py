sayilar = [
    1
    2,
]
print(sayilar)
