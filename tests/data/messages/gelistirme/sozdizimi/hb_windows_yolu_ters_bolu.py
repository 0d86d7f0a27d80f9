klasör = "C:\Belgeler\Ödevler\"
dosya = input("Dosya adı: ")
print("Tam yol:", klasör + dosya)
