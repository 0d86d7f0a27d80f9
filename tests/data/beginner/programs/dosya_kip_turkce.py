dosya = open("/tmp/talvo_deneme.txt", "okuma")
