dosya = "C:\Notlar\dersler.txt"
print("Dosya yolu:", dosya)
parcalar = dosya.split("\\")
print("Sürücü:", parcalar[0])
print("Dosya adı:", parcalar[-1])
