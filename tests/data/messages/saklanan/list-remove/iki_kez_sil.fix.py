notlar = [40, 60, 40]
notlar.remove(40)
notlar.remove(40)
print(notlar)
