dosya = open("/tmp/talvo_deneme.txt", "w")
print(dosya.read())
