# Yaş programı
yaş = int(input("Yaşınız: "))
print("Yaşınız: " + str(yaş + " yıl")
print("On yıl sonra: " + str(yaş + 10))
print("Ay olarak: " + str(yaş * 12))
