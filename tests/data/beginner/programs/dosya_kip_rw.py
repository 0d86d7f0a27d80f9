dosya = open("/tmp/talvo_deneme.txt", "rw")
