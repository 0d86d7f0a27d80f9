ad = input("Adınız: ")
print("Merhaba " + ad + "!"\n)
print("Nasılsın?")
