dosya = open("/tmp/talvo_deneme.txt", "w")
dosya.write(42)
