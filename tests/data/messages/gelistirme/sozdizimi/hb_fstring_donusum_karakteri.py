hayvan = input("En sevdiğin hayvan: ")
print(f"Demek {hayvan}! Çok tatlı.")
print(f"Yazdığın tam olarak: {hayvan!}")
