sehir = "izmir"
print(sehir.uper())
