toplam = 2 + 2
assert toplam == 5
print("Toplam doğru")
