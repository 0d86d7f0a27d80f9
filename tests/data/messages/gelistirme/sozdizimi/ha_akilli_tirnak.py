sehir = input("Hangi şehirde yaşıyorsun? ")
print(“Yaşadığın şehir:”, sehir)
print("Güzel bir şehir!")
print("Görüşmek üzere.")
